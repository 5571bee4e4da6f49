#pragma once
// An OpenGL ES 3 context with no window and no display, through EGL: the GPU's driver where
// there is one, Mesa's llvmpipe in software where there is none. Screenshots, the frame
// benchmark and the renderer's tests draw through it.
#include <memory>
#include <string>

namespace desktop {

class HeadlessGl {
  public:
    // Nothing, with `error` set, when EGL offers no ES 3 context.
    static std::unique_ptr<HeadlessGl> Open(std::string& error);
    ~HeadlessGl();
    // Whether a context was opened earlier in this process: EGL keeps its driver loaded.
    static bool everOpened();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

  private:
    HeadlessGl() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
};

}  // namespace desktop
