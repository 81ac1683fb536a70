#pragma once
// The INDI side of MountLink: the client of the INDI library, which lives in the field clients
// module (field_clients_module.h), so that only a program that connects a mount loads it. Its
// events go to the sink it was made with, on the library's threads.
#include <string>

#include "field/mount_link.h"

namespace field {

class MountClient {
public:
    virtual ~MountClient() = default;  // disconnects from the server and ends the client's threads

    // Connects to the server in a thread of its own (see MountLink::Open).
    virtual void Start(const MountAddress& address, bool chooseAtOnce) = 0;
    virtual void Choose(const std::string& device) = 0;

    // Requests to the chosen mount; false when there is none connected.
    virtual bool SlewTo(double rightAscensionHours, double declinationDegrees) = 0;
    virtual bool SyncTo(double rightAscensionHours, double declinationDegrees) = 0;
    virtual bool Abort() = 0;
};

}  // namespace field
