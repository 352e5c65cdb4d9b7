// The language lookup: every visible text passes through Tr with its English text as the key.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace vemori {

class Language {
 public:
  // The translation of an English text, or the text itself when the language has none.
  std::string Tr(std::string_view english) const {
    auto it = messages_.find(std::string(english));
    return it == messages_.end() ? std::string(english) : it->second;
  }
  void Set(std::string english, std::string translated) {
    messages_[std::move(english)] = std::move(translated);
  }
  void Clear() { messages_.clear(); }

 private:
  std::unordered_map<std::string, std::string> messages_;
};

}  // namespace vemori
