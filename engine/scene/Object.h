#pragma once
// Base of everything a weak reference can name: game objects and components.
#include <memory>

namespace eng {

class Object;

// Shared by an object and every Ref to it; emptied when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    // A copy is a new object: it gets its own token (copies made by Instantiate adopt one).
    Object(const Object&) : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { token_->object = nullptr; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    friend class Cloner;
    void AdoptToken(std::shared_ptr<LifeToken> token) {
        token_->object = nullptr;
        token_ = std::move(token);
        token_->object = this;
    }
    void Kill() { token_->object = nullptr; }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace eng
