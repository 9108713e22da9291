// A module for the module loader's tests, built in several variants: its ABI entry point answers
// TEST_MODULE_ABI (none without it), and it gives test_module_second unless
// TEST_MODULE_WITHOUT_SECOND, or calls a function no library has with TEST_MODULE_UNRESOLVED.

#include <cstddef>

#define TEST_MODULE_EXPORT __attribute__((visibility("default")))

extern "C" {

#ifdef TEST_MODULE_ABI
TEST_MODULE_EXPORT std::size_t test_module_abi() { return TEST_MODULE_ABI; }
#endif

#ifdef TEST_MODULE_UNRESOLVED
int test_module_nowhere();
TEST_MODULE_EXPORT int test_module_first() { return test_module_nowhere(); }
#else
TEST_MODULE_EXPORT int test_module_first() { return 1; }
#endif

#ifndef TEST_MODULE_WITHOUT_SECOND
TEST_MODULE_EXPORT int test_module_second() { return 2; }
#endif
}
