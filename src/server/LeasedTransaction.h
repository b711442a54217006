// What a write transaction on a pooled connection does the same in either database.
#pragma once

#include <memory>

#include "server/Pool.h"
#include "server/Storage.h"

namespace cloud {

// The derived class begins the transaction on the leased connection and calls `Opened`; one
// that ends without `CommitOpen` is rolled back, and its connection closed when even that fails.
template <class Connection>
class LeasedTransaction : public WriteTransaction {
public:
    using Lease = typename Pool<Connection>::Lease;

    explicit LeasedTransaction(std::unique_ptr<Lease> lease) : lease_(std::move(lease)) {}
    ~LeasedTransaction() override {
        if (open_) {
            try {
                (*lease_)->Exec("ROLLBACK");
            } catch (const StorageError&) {
                lease_->Discard();
            }
        }
    }

protected:
    void Opened() { open_ = true; }
    void CommitOpen() {
        (*lease_)->Exec("COMMIT");
        open_ = false;
    }

    std::unique_ptr<Lease> lease_;

private:
    bool open_ = false;
};

}  // namespace cloud
