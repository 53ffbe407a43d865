// The system library's first translation unit; the subsystem folders add the rest.
namespace orvessa {
const char* SystemLibraryName() { return "orvessa_system"; }
}  // namespace orvessa
