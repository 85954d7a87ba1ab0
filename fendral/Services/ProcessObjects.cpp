// The objects that every DTM of the process shares. Each is made on first use and never destroyed,
// so that it outlives every COM object and nothing runs while the library is loaded or unloaded.
#include "fendral/Services/DefaultErrorTextsImpl.h"
#include "fendral/Services/DefaultLogger.h"
#include "fendral/Services/LanguageSupportImpl.h"
#include "fendral/Xml/XMLLoaderImpl.h"
#include "platform/com/Scoped.h"

namespace {

template <class T>
T& ProcessObject() {
  static com::NeverDestroyed<T> object;
  return *object;
}

}  // namespace

CXMLLoader* GetXmlLoader() { return &ProcessObject<CXMLLoaderImpl>(); }

const INamespaceManager& NoNamespaces() { return ProcessObject<CNullNamespaceManager>(); }

const INamespaceManager& FdtNamespaces() { return ProcessObject<CFdtCommonNamespaceManager>(); }

CLanguageSupport* GetLanguageSupport() { return &ProcessObject<CLanguageSupportImpl>(); }

CLogger* GetLogger() { return &ProcessObject<CDefaultLogger>(); }

CDefaultErrorTexts* GetDefaultErrorTexts() { return &ProcessObject<CDefaultErrorTextsImpl>(); }
