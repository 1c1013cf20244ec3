#pragma once
// The error of one step of the bake, in words a developer can act on. The bake adds the name of the source.

#include <stdexcept>

namespace Bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Bake
