#pragma once
// A yes-or-no for each of the six places of a row (a die in play, a kept
// slot filled, a die the computer has clicked), kept as the six low bits of
// one byte. It reads and writes like an array of six bools, place by place;
// the rules also take all six at once as a place mask (place i is bit i),
// which is most of what they ask of a roll.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace tp {

class PlaceFlags {
 public:
  static constexpr std::size_t kPlaces = 6;
  static constexpr unsigned kAll = (1u << kPlaces) - 1;

  // One place, for writing: `flags[i] = true`.
  class reference {
   public:
    constexpr reference& operator=(bool value) {
      row_.assign(place_, value);
      return *this;
    }
    constexpr reference& operator=(const reference& other) { return *this = static_cast<bool>(other); }
    constexpr operator bool() const { return std::as_const(row_)[place_]; }

   private:
    friend class PlaceFlags;
    constexpr reference(PlaceFlags& row, std::size_t place) : row_(row), place_(place) {}
    PlaceFlags& row_;
    std::size_t place_;
  };

  // The places in order, as bools.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = bool;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = bool;

    constexpr const_iterator() = default;
    constexpr bool operator*() const { return (bits_ >> place_ & 1u) != 0; }
    constexpr const_iterator& operator++() {
      ++place_;
      return *this;
    }
    constexpr const_iterator operator++(int) {
      const const_iterator before = *this;
      ++place_;
      return before;
    }
    friend constexpr bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class PlaceFlags;
    constexpr const_iterator(unsigned bits, std::size_t place) : bits_(bits), place_(place) {}
    unsigned bits_ = 0;
    std::size_t place_ = 0;
  };
  using value_type = bool;
  using size_type = std::size_t;
  using iterator = const_iterator;

  constexpr PlaceFlags() = default;
  // Place by place, first to last: {true, false, ...}.
  constexpr PlaceFlags(std::initializer_list<bool> flags) {
    std::size_t place = 0;
    for (bool flag : flags) assign(place++, flag);
  }
  // From a place mask; bits above the six places are dropped.
  static constexpr PlaceFlags fromMask(unsigned mask) {
    PlaceFlags flags;
    flags.bits_ = static_cast<uint8_t>(mask & kAll);
    return flags;
  }
  // The first n places set, the others clear.
  static constexpr PlaceFlags first(std::size_t n) { return fromMask((1u << n) - 1); }

  constexpr bool operator[](std::size_t place) const { return (bits_ >> place & 1u) != 0; }
  constexpr reference operator[](std::size_t place) { return reference(*this, place); }
  constexpr void fill(bool value) { bits_ = value ? kAll : 0; }
  constexpr unsigned mask() const { return bits_; }
  static constexpr std::size_t size() { return kPlaces; }

  constexpr const_iterator begin() const { return const_iterator(bits_, 0); }
  constexpr const_iterator end() const { return const_iterator(bits_, kPlaces); }

  friend constexpr bool operator==(PlaceFlags, PlaceFlags) = default;

 private:
  constexpr void assign(std::size_t place, bool value) {
    const unsigned bit = 1u << place;
    bits_ = static_cast<uint8_t>(value ? bits_ | bit : bits_ & ~bit);
  }
  uint8_t bits_ = 0;
};

}  // namespace tp
