#include <cstdio>
int main() { std::puts("Ostrak Puzzles"); return 0; }
