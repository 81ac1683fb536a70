#include <cstdio>

int main(int argc, char** argv) {
    std::puts("noctaris: nothing to show yet");
    return 0;
}
