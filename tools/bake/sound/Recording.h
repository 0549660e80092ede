#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A MIDI tune played on a sound font: stereo samples up to the last beat, and then the ring of the last notes.
class Recording {
public:
    static constexpr int kRate = 44100;

    Recording(const std::string& midi, const std::filesystem::path& soundFont);

    bool IsSilent() const;

    /// Ends on the last beat and lays the ring over the beginning, where it would sound if the tune went round again.
    void CloseLoop();

    void Normalise(float peak);
    void TrimSilence();

    /// Interleaved 32-bit floats.
    std::string_view Bytes() const;

private:
    float Peak() const;

    std::vector<float> samples;
    std::size_t tuneLength = 0;
};
