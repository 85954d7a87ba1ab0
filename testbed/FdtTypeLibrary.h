// The FDT interfaces cross apartments only where a type library is registered for them.
#pragma once

namespace testbed {

// Registers the program's own copy, unless the machine has one, such as that of a real frame.
void EnsureFdtTypeLibrary();

}  // namespace testbed
