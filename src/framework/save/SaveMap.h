#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

/// Hashes a key's bytes. The standard hash of an integer is the integer, which lets a file fill one bucket.
struct SaveKeyHash {
    template <class Key>
    size_t operator()(const Key& key) const {
        if constexpr (std::is_scalar_v<Key>) {
            return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&key), sizeof key});
        } else {
            return std::hash<std::string_view>{}(key);
        }
    }
};

/// A map in a save record. It keeps the order of insertion, in memory and in the file.
template <class Key, class Value>
using SaveMap = tsl::ordered_map<Key, Value, SaveKeyHash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                 std::vector<std::pair<Key, Value>>>;
