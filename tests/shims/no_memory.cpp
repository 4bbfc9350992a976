// Loaded with LD_PRELOAD, makes every allocation of the C++ program fail,
// as it would with no memory left: like the library's own operator new,
// it calls the new-handler while there is one, and throws only when there
// is none.

#include <cstddef>
#include <new>

namespace {

void* fail_to_allocate() {
  for (;;) {
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(std::size_t) { return fail_to_allocate(); }
void* operator new[](std::size_t) { return fail_to_allocate(); }
