/*
 * Sorts positions instead of strings: SortCollection builds a heap with the largest item on top,
 * moves that top behind the shrinking heap until one entry is left, then copies the strings out in
 * index order.
 */
#include "settings/sort_collection.h"

#include <numeric>
#include <utility>

#include "diagnostics/trap.h"
#include "settings/value_conversion.h"

namespace tp {

bool collectionLess(const std::string& a, const std::string& b) {
  const auto x = numberOf(a);
  const auto y = numberOf(b);
  if (x && y) return *x < *y;
  // std::string compares its characters as unsigned codes.
  return a < b;
}

void Exchange(std::vector<std::size_t>& index, std::size_t i, std::size_t j) { std::swap(index[i], index[j]); }

void Heapify(const std::vector<std::string>& c, std::vector<std::size_t>& index, std::size_t i1, std::size_t n) {
  std::size_t k = i1;
  // Entries from n / 2 on have no children. With n = 5 only 0 and 1 are parents, and 1 has
  // children 3 and 4.
  const std::size_t half = n / 2;
  while (k < half) {
    std::size_t child = 2 * k + 1;
    if (child + 1 < n && collectionLess(c[index[child]], c[index[child + 1]])) ++child;
    if (!collectionLess(c[index[k]], c[index[child]])) return;
    Exchange(index, k, child);
    k = child;
  }
}

std::vector<std::string> SortCollection(const std::vector<std::string>& c) {
  return trapped("frmMain.SortCollection(c)", [&] {
    const std::size_t n = c.size();
    if (n == 0) return std::vector<std::string>{};
    std::vector<std::size_t> index(n);
    std::iota(index.begin(), index.end(), std::size_t{0});
    // Runs backwards because Heapify needs the subtrees below i to be heaps already.
    for (std::size_t i = n / 2; i-- > 0;) Heapify(c, index, i, n);
    // Position m - 1 is final after the swap, so the sift must exclude it. Equal items may change
    // their order.
    for (std::size_t m = n; m >= 2; --m) {
      Exchange(index, 0, m - 1);
      Heapify(c, index, 0, m - 1);
    }
    std::vector<std::string> sorted;
    sorted.reserve(n);
    for (const std::size_t i : index) sorted.push_back(c[i]);
    return sorted;
  });
}

}  // namespace tp
