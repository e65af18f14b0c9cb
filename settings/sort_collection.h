#pragma once
// The sort of the theme folder listings: a heap sort over an index array.
// Two values compare as numbers when both are numbers, otherwise as text by
// character code, so capitals come before small letters ("Zoo" before
// "zebra") and "Blue.bmp" before "Blue2.bmp".

#include <string>
#include <vector>

namespace tp {

// The order of the listings: true when a sorts before b.
bool collectionLess(const std::string& a, const std::string& b);

// A new list holding the items of c in ascending order.
std::vector<std::string> SortCollection(const std::vector<std::string>& c);

// Sifts the entry at i1 down the heap of the first n entries of index.
void Heapify(const std::vector<std::string>& c, std::vector<std::size_t>& index, std::size_t i1, std::size_t n);
void Exchange(std::vector<std::size_t>& index, std::size_t i, std::size_t j);

}  // namespace tp
