// Exported entry of the client runtime library; the function table is filled in as the library grows.
extern "C" __attribute__((visibility("default"))) const void* KZ_ORV_Runtime_GetExports(unsigned int version)
{
    (void)version;
    return nullptr;
}
