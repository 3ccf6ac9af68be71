#pragma once
// The framework's root class: only what the programs use of it, a virtual destructor so that
// hints and documents can be passed around by base pointer.

class CObject {
public:
    virtual ~CObject() = default;
};
