/*
 * Splits and joins texts at the list separator. Splitting keeps empty fields, so eight
 * separator-free fields joined by joinRowList come back from splitList as nine, the last one
 * empty.
 */
#include "settings/stored_list.h"

namespace tp {

std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(keys::kListSeparator, start);
    fields.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + keys::kListSeparatorLength;
  }
}

std::string joinRowList(const std::array<std::string, 8>& fields) {
  std::string text;
  for (const std::string& f : fields) text.append(f).append(keys::kListSeparator);
  return text;
}

}  // namespace tp
