#pragma once

/// Base of the records that an item grid shows.
struct UIItemData {
    virtual ~UIItemData() = default;
};
