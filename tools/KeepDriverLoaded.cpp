// The leak checker takes whatever an unloaded GL driver still held for leaks, so nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
