// Loaded with LD_PRELOAD, makes every allocation of the C++ program fail,
// as it would with no memory left.

#include <cstddef>
#include <new>

void* operator new(std::size_t) { throw std::bad_alloc(); }
void* operator new[](std::size_t) { throw std::bad_alloc(); }
