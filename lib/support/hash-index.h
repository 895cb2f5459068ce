// A map from 64-bit hashes to numbers, kept in one array. The journal reads the settings of every attempt into such
// maps at each start, and a map of nodes would allocate a node for each of many thousands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mv {

class HashIndex {
 public:
  std::size_t size() const { return size_; }
  bool contains(uint64_t key) const { return find(key) != nullptr; }

  /// The value of `key`, or null. It stays valid until the next change.
  const double* find(uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t at = slotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[at];
      if (!slot.used) return nullptr;
      if (slot.key == key) return &slot.value;
    }
  }

  /// The value of `key`, added as `value` when the key is not there yet.
  double& tryEmplace(uint64_t key, double value) {
    if (2 * (size_ + 1) > slots_.size()) resize(2 * (size_ + 1));
    for (std::size_t at = slotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.used && slot.key != key) continue;
      if (!slot.used) {
        slot = {key, value, true};
        ++size_;
      }
      return slot.value;
    }
  }

  /// Room for `count` keys without growing.
  void reserve(std::size_t count) {
    if (2 * count > slots_.size()) resize(2 * count);
  }

  void clear() {
    slots_.clear();
    size_ = 0;
  }

  /// Calls `visit(key, value)` for each key, in no particular order.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Slot& slot : slots_) {
      if (slot.used) visit(slot.key, slot.value);
    }
  }

  /// Keeps the keys for which `keep(key, value)` holds.
  template <class Keep>
  void keepIf(Keep keep) {
    std::vector<Slot> old;
    old.swap(slots_);
    size_ = 0;
    resize(old.size() / 2);
    for (const Slot& slot : old) {
      if (slot.used && keep(slot.key, slot.value)) tryEmplace(slot.key, slot.value);
    }
  }

 private:
  struct Slot {
    uint64_t key = 0;
    double value = 0;
    bool used = false;
  };

  /// The hashes are the journal's own and spread evenly, but their low bits alone would not: the slot is taken from
  /// the high bits of their product with an odd constant.
  std::size_t slotOf(uint64_t key) const { return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> shift_); }

  /// To at least `wanted` slots, a power of two.
  void resize(std::size_t wanted) {
    std::size_t capacity = 8;
    int bits = 3;
    for (; capacity < wanted; capacity *= 2) ++bits;
    if (capacity <= slots_.size()) return;
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    shift_ = 64 - bits;
    size_ = 0;
    for (const Slot& slot : old) {
      if (slot.used) tryEmplace(slot.key, slot.value);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace mv
