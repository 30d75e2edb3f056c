/*
 * Owns one ODBC handle of a given Kind: allocate makes it, a move hands it over and leaves the
 * source empty, and reset disconnects a connection before freeing it. connect opens a connection
 * on the handle from a connect string with a login timeout, and reportError turns the handle's
 * first diagnostic record into the file error state.
 */
#include "platform/odbc/OdbcHandle.h"

#include "platform/odbc/ConnectString.h"
#include "platform/system/Errors.h"
#include "platform/text/Codepage.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <mutex>
#include <utility>

namespace platform {

// A failed allocation gives an empty handle; an environment is set to ODBC 3 behaviour, which must
// happen before connections are allocated under it.
OdbcHandle OdbcHandle::allocate(Kind kind, void* parent) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(static_cast<SQLSMALLINT>(kind), parent, &handle))) return {};
    if (kind == Kind::Environment)
        SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return {kind, handle};
}

OdbcHandle::OdbcHandle(OdbcHandle&& other) noexcept
    : kind_(other.kind_), handle_(std::exchange(other.handle_, nullptr)) {}

// The self-check keeps a self-move from freeing the handle it would then keep; the old handle is
// freed before the new one is taken over.
OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
        reset();
        kind_ = other.kind_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

// An empty handle is skipped, so reset may run more than once; a connection is disconnected first
// because ODBC does not free a handle that is still connected.
void OdbcHandle::reset() {
    if (!handle_) return;
    if (kind_ == Kind::Connection) SQLDisconnect(handle_);
    SQLFreeHandle(static_cast<SQLSMALLINT>(kind_), handle_);
    handle_ = nullptr;
}

bool OdbcHandle::connect(std::string_view connectString, long loginTimeoutSeconds) {
    // A server that accepts and never answers would hold the program for good.
    SQLSetConnectAttr(handle_, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<std::uintptr_t>(loginTimeoutSeconds)), 0);
    // The conversion happens before the lock, so only the driver call itself waits its turn.
    std::string text = toUtf8(driverConnectString(connectString));
    // The PostgreSQL driver switches the process's locale while it connects,
    // which two threads may not do at once: connects take turns.
    static std::mutex connecting;
    const std::lock_guard turn(connecting);
    return SQL_SUCCEEDED(SQLDriverConnect(handle_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                          static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr,
                                          SQL_DRIVER_NOPROMPT));
}

void OdbcHandle::reportError() const {
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Only the first diagnostic record is read, its message cut to the buffer's size.
    const SQLRETURN rc = SQLGetDiagRec(static_cast<SQLSMALLINT>(kind_), handle_, 1, state, &native, message,
                                       sizeof message, &length);
    // When no record can be read, the error is still set, with an empty state and message.
    if (!SQL_SUCCEEDED(rc)) {
        setFileError({}, {});
        return;
    }
    setFileError(reinterpret_cast<const char*>(state), fromUtf8(reinterpret_cast<const char*>(message)));
}

}  // namespace platform
