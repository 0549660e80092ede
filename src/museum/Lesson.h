#pragma once

/// The first steps of the tutorial's lessons, in the order in which they are taught.
namespace Lesson {
inline constexpr int kBuilding = 11;
inline constexpr int kExpedition = 21;
inline constexpr int kExplorers = 41;
inline constexpr int kCatalogue = 31;
}  // namespace Lesson
