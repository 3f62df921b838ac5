/*
 * Carries game calls to the Java activity and Java answers back. Each outgoing call goes through
 * withActivity, which fetches the JNI environment, activity and class, lets the caller look up and
 * invoke a method, then clears up. Answers come separately, on whatever thread Java uses, through
 * the exported function at the end, which copies the texts and queues them in HostInbox.
 */
#ifdef __ANDROID__
#include "engine/platform/AndroidHost.h"

#include <SDL_system.h>
#include <jni.h>

#include <string>

#include "engine/platform/HostInbox.h"

namespace engine {
namespace {

// Runs fn(env, activity, activityClass) when the activity is there, then
// drops any Java exception and the local references.
template <class F>
void withActivity(F&& fn) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return;
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!activity) return;
    jclass type = env->GetObjectClass(activity);
    if (type) fn(env, activity, type);
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (type) env->DeleteLocalRef(type);
    // SDL hands out a new local reference on each request, so it has to be released here; a native
    // thread that stays out of Java would otherwise pile them up.
    env->DeleteLocalRef(activity);
}

jmethodID findMethod(JNIEnv* env, jclass type, std::string_view name, const char* signature) {
    // GetMethodID needs a terminated string, which a string_view need not be, hence the copy. An
    // unknown name returns null and leaves a Java exception pending, cleared so that later JNI
    // calls are allowed.
    jmethodID id = env->GetMethodID(type, std::string(name).c_str(), signature);
    if (env->ExceptionCheck()) env->ExceptionClear();
    return id;
}

std::string toString(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    // Copied before the release below, after which chars is no longer valid. A null jstring or a
    // failed fetch gives an empty text.
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace

void AndroidHost::call(std::string_view method) {
    withActivity([&](JNIEnv* env, jobject activity, jclass type) {
        if (jmethodID id = findMethod(env, type, method, "()V")) env->CallVoidMethod(activity, id);
    });
}

void AndroidHost::call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
                       std::string_view testValue) {
    withActivity([&](JNIEnv* env, jobject activity, jclass type) {
        jmethodID id = findMethod(env, type, method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        if (!id) return;
        jstring a = env->NewStringUTF(std::string(objectName).c_str());
        jstring b = env->NewStringUTF(std::string(replyMethod).c_str());
        jstring c = env->NewStringUTF(std::string(testValue).c_str());
        if (a && b && c) env->CallVoidMethod(activity, id, a, b, c);
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (a) env->DeleteLocalRef(a);
        if (b) env->DeleteLocalRef(b);
        if (c) env->DeleteLocalRef(c);
    });
}

}  // namespace engine

// The host's calls into the game, from any Java thread.
extern "C" JNIEXPORT void JNICALL Java_org_stickduel_publisher_HostInbox_post(JNIEnv* env, jclass, jstring object,
                                                                              jstring method, jstring argument) {
    engine::HostInbox::instance().post(
        {engine::toString(env, object), engine::toString(env, method), engine::toString(env, argument)});
}
#endif
