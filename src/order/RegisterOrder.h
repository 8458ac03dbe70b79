// Registers the order windows (Supplemental Items, Complete Order, customers).
#pragma once
namespace tolvern {
class Program;
void RegisterOrder(Program& p);
} // namespace tolvern
