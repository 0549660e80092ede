#pragma once

/// The first steps of the tutorial's lessons, in the order in which they are taught.
namespace Lesson {
inline constexpr int kBuilding = 11;
inline constexpr int kExpedition = 21;
inline constexpr int kExplorers = 41;
inline constexpr int kCatalogue = 31;
/// A single note, shown when the second map opens.
inline constexpr int kNewMap = 104;

/// The stand that the first lesson fills.
inline constexpr int kFirstStand = 1;

/// Opens the tutorial at the first lesson if that is not done.
void StartFirst();
/// Opens the tutorial at `lesson` if that is not done and `previous` is.
void StartAfter(int previous, int lesson);
}  // namespace Lesson
