#include "showcase/testcases/cases.h"

/// A case to copy when adding one. The menu does not list it.
namespace qz::showcase::test_xxxx {

namespace {

class CTestScene : public GreyScene {};

} // namespace

CaseScene test() {
    return {engine::make<CTestScene>()};
}

} // namespace qz::showcase::test_xxxx
