#include "documents/Today.h"

#include <ctime>

namespace tolvern {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now); // the program's one thread is its only caller
    return std::to_string(local->tm_mon + 1) + "/" + std::to_string(local->tm_mday) + "/" +
           std::to_string(local->tm_year + 1900);
}

} // namespace tolvern
