// Baseline: a trivial C++ program that reads its standard input to the end.
#include <iostream>
#include <string>

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {}
    return 0;
}
