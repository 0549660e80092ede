#pragma once

/// Without a graphics card textures live on the heap, and a page loads eight times as fast into memory that the process
/// has used before as into memory fresh from the system. So the pages that come and go take turns in a kept reserve.
namespace WarmMemory {

/// From now on what is freed stays with the process, except for blocks as large as a scene's own pages.
void KeepWhatIsFreed();

/// Sees to it that the heap has used room for the pages of a panel. It takes nothing more if that is so already.
void Reserve();

}  // namespace WarmMemory
