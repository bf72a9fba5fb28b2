#pragma once
// Copies the contact tables of the older store layout (all in the message database) into
// the info database. Nothing in the service queues it; it deletes nothing and keeps no mark.

#include "im/core/Operations/IMBaseOperation.h"

class IMDatabase;

class TransformContactInfoToNewDBOperation : public IMBaseOperation {
public:
    void doOperationOnBackground() override;
    void transformUserTable(IMDatabase& from);
    void transformContactsTable(IMDatabase& from);
    void transformGroupTable(IMDatabase& from);
    void transformGroupMemberTable(IMDatabase& from);
};
