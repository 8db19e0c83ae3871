// The one main of every program: the build says which program it is.
#include "platform/linux/host.h"
#include "programs/catalog.h"

int main() {
    return crt::run_on_linux(crt::programs::CRT_PROGRAM);
}
