// A cache that keeps within a budget by dropping what has gone unused for longest.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace pond {

/// The bytes of everything that decides a cached value.
class CacheKey {
public:
    /// Only for types without padding.
    template <typename Plain>
    requires std::is_trivially_copyable_v<Plain> CacheKey& operator<<(const Plain& value) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer is keyed by its address
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(Plain));
        return *this;
    }
    CacheKey& operator<<(const std::string& text) {
        bytes_.append(text.c_str(), text.size() + 1);
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

template <typename Value>
class Cache {
public:
    explicit Cache(size_t budget) : budget_(budget) {}

    /// The value kept for `key`, or else the one from `make`, which may itself use the cache.
    /// Room for its `cost` is cleared before it is made. The reference holds until the next call.
    template <typename Make>
    const Value& get(const CacheKey& key, size_t cost, Make make) {
        if (const auto found = index_.find(key.bytes()); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
        } else {
            spent_ += cost;
            while (spent_ > budget_ && !entries_.empty()) dropOldest();
            entries_.push_front({key.bytes(), cost, make()});
            index_.emplace(entries_.front().key, entries_.begin());
        }
        return entries_.front().value;
    }

private:
    struct Entry {
        std::string key;
        size_t cost;
        Value value;
    };

    void dropOldest() {
        spent_ -= entries_.back().cost;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    size_t budget_;
    size_t spent_ = 0;
    std::list<Entry> entries_;  ///< The most recently used comes first.
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace pond
