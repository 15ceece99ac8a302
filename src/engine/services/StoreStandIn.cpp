/*
 * Acts out purchases with a small phase machine: Initialize and Purchase only set a phase and a
 * timer, and Update runs the timer down and then calls the listener. Purchase is refused until a
 * connection has succeeded. A successful purchase is written to the unacknowledged file, handed to
 * the listener, and struck off once the listener accepts it. Whatever is still in that file is
 * handed over again after the next successful connection.
 */
#include "engine/services/StoreStandIn.h"

#include <chrono>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/ServiceRecordFile.h"
#include "engine/services/ServiceStandIns.h"
#include "engine/services/StoreListener.h"

namespace engine {

namespace {

bool WriteWhole(const std::string& path, const std::string& text) { return ServiceRecordFile::WriteWhole(path, text); }

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    ServiceRecordFile::ReadLines(path, lines);
    return lines;
}

} // namespace

void StoreStandIn::Initialize(std::vector<StoreProduct> declared, StoreListener* newListener, std::string dir) {
    products = std::move(declared);
    listener = newListener;
    folder = std::move(dir);
    initialized = false;
    outcome = ServiceStandIns::OutcomeOf(ServiceStandIns::kStore);
    phase = Phase::Connecting;
    // Even a zero timer waits for the next Update, so the listener is not called from inside
    // Initialize.
    timer = outcome == ServiceOutcome::Late ? kLateSeconds : 0;
}

// A purchase in progress is dropped without an answer, as Update does nothing while idle.
void StoreStandIn::Shutdown() {
    initialized = false;
    phase = Phase::Idle;
    listener = nullptr;
    purchaseProductId.clear();
}

const StoreProduct* StoreStandIn::FindProduct(const std::string& productId) const {
    for (const StoreProduct& p : products)
        if (p.id == productId) return &p;
    return nullptr;
}

bool StoreStandIn::HasReceipt(const std::string& productId) const {
    for (const std::string& id : LoadReceipts())
        if (id == productId) return true;
    return false;
}

bool StoreStandIn::Purchase(const std::string& productId) {
    if (!initialized || phase != Phase::Idle || !FindProduct(productId)) return false;
    purchaseProductId = productId;
    outcome = ServiceStandIns::OutcomeOf(ServiceStandIns::kStore);
    phase = Phase::Confirming;
    timer = kConfirmSeconds;
    return true;
}

void StoreStandIn::Update(float realDeltaTime) {
    if (phase == Phase::Idle) return;
    timer -= realDeltaTime;
    if (timer > 0) return;
    switch (phase) {
    case Phase::Connecting: FinishConnecting(); break;
    case Phase::Confirming:
        phase = Phase::Answering;
        // A late answer comes after 0.8 s of confirm sheet and then 3 s more; the others are given
        // in this same Update.
        timer = outcome == ServiceOutcome::Late ? kLateSeconds : 0;
        if (timer <= 0) Answer();
        break;
    case Phase::Answering: Answer(); break;
    case Phase::Idle: break;
    }
}

void StoreStandIn::FinishConnecting() {
    phase = Phase::Idle;
    // Only "uninitialised" and "late" concern the connection; the others answer purchases.
    if (outcome == ServiceOutcome::Uninitialised) {
        if (listener) listener->OnStoreInitializeFailed();
        return;
    }
    // Set before the callback, with the phase already idle, so the listener may call Purchase from
    // inside it.
    initialized = true;
    if (listener) listener->OnStoreInitialized();
    // Paid purchases the game never acknowledged come again, as a real store delivers them.
    for (const StoreTransaction& t : LoadUnacknowledged()) Deliver(t);
}

void StoreStandIn::Answer() {
    phase = Phase::Idle;
    // Copied and cleared before the listener is called: it may start another purchase from its
    // callback, and clearing afterwards would wipe that one's product id.
    const std::string productId = purchaseProductId;
    purchaseProductId.clear();
    if (!listener) return;
    switch (outcome) {
    case ServiceOutcome::Success:
    case ServiceOutcome::Late: {
        StoreTransaction t{NewTransactionId(), productId};
        // Kept before the game hears of it: a crash from here on delivers it again.
        auto pending = LoadUnacknowledged();
        pending.push_back(t);
        SaveUnacknowledged(pending);
        Deliver(t);
        break;
    }
    // The ad words mean the same to a store: the player backed out, or the store refused.
    case ServiceOutcome::Closed:
    case ServiceOutcome::Skipped:
    case ServiceOutcome::Cancel: listener->OnPurchaseFailed(productId, StoreFailReason::UserCancelled); break;
    case ServiceOutcome::NoFill:
    case ServiceOutcome::Error:
    case ServiceOutcome::Fail: listener->OnPurchaseFailed(productId, StoreFailReason::PaymentDeclined); break;
    case ServiceOutcome::Pending: listener->OnPurchaseFailed(productId, StoreFailReason::Deferred); break;
    case ServiceOutcome::Uninitialised:
        listener->OnPurchaseFailed(productId, StoreFailReason::StoreUnavailable);
        break;
    }
}

void StoreStandIn::Deliver(const StoreTransaction& transaction) {
    // A refused or held transaction stays in the file, so FinishConnecting will deliver it again.
    if (listener && listener->ProcessPurchase(transaction) && !holdAcknowledgements) Acknowledge(transaction);
}

void StoreStandIn::Acknowledge(const StoreTransaction& transaction) {
    const StoreProduct* product = FindProduct(transaction.productId);
    // A purchase can be delivered twice, so a receipt is added only if missing. It is written
    // before the purchase leaves the list, so a crash in between repeats the delivery instead of
    // losing the receipt.
    if (product && !product->consumable && !HasReceipt(product->id)) {
        std::string text;
        for (const std::string& id : LoadReceipts()) text += id + "\n";
        text += product->id + "\n";
        if (!WriteWhole(PathOf(kReceiptsFile), text)) Log::Error("store: could not keep the receipt");
    }
    auto pending = LoadUnacknowledged();
    // Matched by transaction, not by product, so another pending purchase of the same product
    // stays.
    std::erase_if(pending, [&](const StoreTransaction& t) { return t.transactionId == transaction.transactionId; });
    SaveUnacknowledged(pending);
}

std::vector<StoreTransaction> StoreStandIn::LoadUnacknowledged() const {
    std::vector<StoreTransaction> list;
    for (const std::string& line : ReadLines(PathOf(kUnacknowledgedFile))) {
        std::istringstream words(line);
        StoreTransaction t;
        // A line holds the two ids split at whitespace, so neither may contain a space. A line
        // with fewer than two words is skipped.
        if (words >> t.transactionId >> t.productId) list.push_back(t);
    }
    return list;
}

void StoreStandIn::SaveUnacknowledged(const std::vector<StoreTransaction>& list) const {
    std::string text;
    for (const StoreTransaction& t : list) text += t.transactionId + " " + t.productId + "\n";
    if (!WriteWhole(PathOf(kUnacknowledgedFile), text)) Log::Error("store: could not keep the purchase list");
}

std::vector<std::string> StoreStandIn::LoadReceipts() const { return ReadLines(PathOf(kReceiptsFile)); }

// The counter keeps ids apart when two fall in the same microsecond: a clock of 5000000 and a
// counter of 3 give T5000000-3.
std::string StoreStandIn::NewTransactionId() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::string id = "T";
    id += std::to_string(micros);
    id += '-';
    id += std::to_string(++transactionCounter);
    return id;
}

std::string StoreStandIn::PathOf(const char* file) const {
    // An empty folder gives the bare file name; joining it with a slash would point at the root
    // directory.
    return folder.empty() ? std::string(file) : folder + "/" + file;
}

} // namespace engine
