// SPDX-License-Identifier: GPL-3.0-or-later
// A download job's life as one table: every move of a state by an event, the crossings of a stop
// with what else happens meanwhile, and that everything else leaves a job as it is.
#include "core/download/download_job_state.h"

#include <QSet>
#include <QtTest>

// Lets QTest columns and QFETCH carry these enums. The macro has to stand outside any namespace,
// which is why it comes before the anonymous one.
Q_DECLARE_METATYPE(JobState)
Q_DECLARE_METATYPE(JobEvent)
Q_DECLARE_METATYPE(JobAction)

namespace {

using S = JobState;
using E = JobEvent;
using A = JobAction;

// One row of the table: a state and an event go in, the next state and an action come out. The
// rows fill the fields by position, and since state and next have the same type, swapping them
// would still compile.
struct Move
{
    // Only for people: it becomes part of the row's name in the test output and is not checked.
    const char *why;
    S state;
    E event;
    S next;
    A action;
};

// Every move that does something; any other pair of a state and an event is ignored.
const Move MOVES[] = {
    {"a permit for a waiting job", S::Waiting, E::Start, S::Running, A::StartRun},
    {"a permit for a requeued job: its row goes on", S::Requeued, E::Start, S::Running, A::StartRunAgain},
    {"progress while running", S::Running, E::Progress, S::Running, A::TellProgress},
    {"progress as a pause stops the run", S::Pausing, E::Progress, S::Pausing, A::TellProgress},
    {"progress as a hold stops the run", S::HoldingBack, E::Progress, S::HoldingBack, A::TellProgress},
    {"progress as a restart stops the run", S::Restarting, E::Progress, S::Restarting, A::TellProgress},
    {"progress as a cancel stops the run", S::Cancelling, E::Progress, S::Cancelling, A::TellProgress},
    {"progress after completing", S::Completing, E::Progress, S::Completing, A::TellProgress},
    {"progress after failing", S::Failing, E::Progress, S::Failing, A::TellProgress},
    {"progress after the refusal", S::Refused, E::Progress, S::Refused, A::TellProgress},
    {"pause of a running job", S::Running, E::Pause, S::Pausing, A::StopRun},
    {"pause during a restart: it stays stopped", S::Restarting, E::Pause, S::Pausing, A::StopRun},
    {"pause of a waiting job", S::Waiting, E::Pause, S::Paused, A::LeaveLine},
    {"pause of a requeued job", S::Requeued, E::Pause, S::Paused, A::LeaveLine},
    {"resume of a paused job", S::Paused, E::Resume, S::Waiting, A::Requeue},
    {"resume during a hold of a job it paused", S::HeldBack, E::Resume, S::Waiting, A::Requeue},
    {"resume of a refused job", S::AwaitingRetry, E::Resume, S::Waiting, A::Requeue},
    {"resume while the pause is ending", S::Pausing, E::Resume, S::Restarting, A::None},
    {"resume while the hold's pause is ending", S::HoldingBack, E::Resume, S::Restarting, A::None},
    {"hold of a running job", S::Running, E::Hold, S::HoldingBack, A::StopRun},
    {"hold during a restart", S::Restarting, E::Hold, S::HoldingBack, A::StopRun},
    {"release of a job the hold paused", S::HeldBack, E::Release, S::Waiting, A::Requeue},
    {"release of a refused job", S::AwaitingRetry, E::Release, S::Waiting, A::Requeue},
    {"release while the hold's pause is ending", S::HoldingBack, E::Release, S::Restarting, A::None},
    {"new share for a running job", S::Running, E::Reshare, S::Restarting, A::StopRun},
    {"cancel of a running job", S::Running, E::Cancel, S::Cancelling, A::CancelRun},
    {"cancel while a pause is ending", S::Pausing, E::Cancel, S::Cancelling, A::CancelRun},
    {"cancel while the hold's pause is ending", S::HoldingBack, E::Cancel, S::Cancelling, A::CancelRun},
    {"cancel during a restart", S::Restarting, E::Cancel, S::Cancelling, A::CancelRun},
    {"cancel after the refusal, before the thread ends", S::Refused, E::Cancel, S::Cancelling, A::CancelRun},
    {"cancel of a waiting job", S::Waiting, E::Cancel, S::Cancelled, A::Discard},
    {"cancel of a requeued job", S::Requeued, E::Cancel, S::Cancelled, A::Discard},
    {"cancel of a paused job", S::Paused, E::Cancel, S::Cancelled, A::Discard},
    {"cancel of a held back job", S::HeldBack, E::Cancel, S::Cancelled, A::Discard},
    {"cancel of a refused job", S::AwaitingRetry, E::Cancel, S::Cancelled, A::Discard},
    {"completed", S::Running, E::Completed, S::Completing, A::TellCompleted},
    {"completed as a pause stops it", S::Pausing, E::Completed, S::Completing, A::TellCompleted},
    {"completed as a hold stops it", S::HoldingBack, E::Completed, S::Completing, A::TellCompleted},
    {"completed during a restart", S::Restarting, E::Completed, S::Completing, A::TellCompleted},
    {"completed after a cancel: the file is there", S::Cancelling, E::Completed, S::Completing, A::TellCompleted},
    {"failed", S::Running, E::Failed, S::Failing, A::TellFailed},
    {"failed as a pause stops it", S::Pausing, E::Failed, S::Failing, A::TellFailed},
    {"failed as a hold stops it", S::HoldingBack, E::Failed, S::Failing, A::TellFailed},
    {"failed during a restart", S::Restarting, E::Failed, S::Failing, A::TellFailed},
    {"failed after a cancel", S::Cancelling, E::Failed, S::Failing, A::TellFailed},
    {"refusal", S::Running, E::Refusal, S::Refused, A::TellRefused},
    {"refusal as a pause stops it", S::Pausing, E::Refusal, S::Refused, A::TellRefused},
    {"refusal met together with another's hold", S::HoldingBack, E::Refusal, S::Refused, A::TellRefused},
    {"refusal during a restart", S::Restarting, E::Refusal, S::Refused, A::TellRefused},
    {"refusal after a cancel: the queue holds, the job goes", S::Cancelling, E::Refusal, S::Cancelling, A::HoldQueue},
    {"stopped while running", S::Running, E::Stopped, S::Running, A::None},
    {"stopped for a pause", S::Pausing, E::Stopped, S::Pausing, A::None},
    {"stopped for the hold", S::HoldingBack, E::Stopped, S::HoldingBack, A::None},
    {"stopped for a restart", S::Restarting, E::Stopped, S::Restarting, A::None},
    {"stopped for a cancel", S::Cancelling, E::Stopped, S::Cancelling, A::None},
    {"thread end after completing", S::Completing, E::ThreadEnded, S::Completed, A::None},
    {"thread end after failing", S::Failing, E::ThreadEnded, S::Failed, A::None},
    {"thread end after a cancel", S::Cancelling, E::ThreadEnded, S::Cancelled, A::Discard},
    {"thread end after the refusal", S::Refused, E::ThreadEnded, S::AwaitingRetry, A::None},
    {"thread end after a pause", S::Pausing, E::ThreadEnded, S::Paused, A::TellPaused},
    {"thread end after the hold's pause", S::HoldingBack, E::ThreadEnded, S::HeldBack, A::TellPaused},
    {"thread end for a restart", S::Restarting, E::ThreadEnded, S::Requeued, A::RequeueFirst},
    {"thread end with nothing asked", S::Running, E::ThreadEnded, S::Stopped, A::None},
};

// Holds as long as ThreadEnded is the last event and the values run from 0 without gaps. An event
// added after it would be left out of everythingElseIsIgnored.
constexpr int EVENT_COUNT = int(E::ThreadEnded) + 1;

// Splits all pairs between the two table tests: a listed pair must make its move, any other must
// be ignored. Leaving a row out of MOVES is therefore a claim too, namely that the pair does
// nothing.
bool listed(S state, E event)
{
    return std::any_of(std::begin(MOVES), std::end(MOVES),
        [&](const Move &move) { return move.state == state && move.event == event; });
}

} // namespace

class TestDownloadJobState : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each _data slot first and then calls the slot of the same name once per row, so
    // the two names must match.
    void movesByTheTable_data();
    void movesByTheTable();
    void everythingElseIsIgnored_data();
    void everythingElseIsIgnored();
    void crossingsEndAsTheLastWordSays_data();
    void crossingsEndAsTheLastWordSays();
    void countsFollowTheStates();
};

// The column names and types have to agree with the QFETCH calls of movesByTheTable, as they are
// matched only at run time.
void TestDownloadJobState::movesByTheTable_data()
{
    QTest::addColumn<JobState>("state");
    QTest::addColumn<JobEvent>("event");
    QTest::addColumn<JobState>("next");
    QTest::addColumn<JobAction>("action");
    for (const Move &move : MOVES) {
        // The reason alone needn't be unique or complete, so the state and the event are added to
        // tell which row failed.
        QTest::addRow("%s: %s + %s", move.why, JobStates::name(move.state), JobStates::name(move.event))
            << move.state << move.event << move.next << move.action;
    }
}

void TestDownloadJobState::movesByTheTable()
{
    QFETCH(JobState, state);
    QFETCH(JobEvent, event);
    QFETCH(JobState, next);
    QFETCH(JobAction, action);
    // The answer depends on the state and the event passed in, so the table can be tested without
    // a job, a thread or a download.
    const JobTransition move = JobStates::transition(state, event);
    // Names are compared instead of the enums so that a failure prints readable words. This works
    // only while every state and every action has a name of its own.
    QCOMPARE(JobStates::name(move.next), JobStates::name(next));
    QCOMPARE(JobStates::name(move.action), JobStates::name(action));
}

void TestDownloadJobState::everythingElseIsIgnored_data()
{
    QTest::addColumn<JobState>("state");
    QTest::addColumn<JobEvent>("event");
    // Goes through every state with every event, so a new state is covered without a change here
    // once JOB_STATE_COUNT includes it. Completed with Cancel, for example, is in no row of MOVES
    // and so becomes a row here.
    for (std::size_t s = 0; s < JOB_STATE_COUNT; ++s) {
        for (int e = 0; e < EVENT_COUNT; ++e) {
            if (!listed(JobState(s), JobEvent(e)))
                QTest::addRow("%s + %s", JobStates::name(JobState(s)), JobStates::name(JobEvent(e)))
                    << JobState(s) << JobEvent(e);
        }
    }
}

void TestDownloadJobState::everythingElseIsIgnored()
{
    QFETCH(JobState, state);
    QFETCH(JobEvent, event);
    const JobTransition move = JobStates::transition(state, event);
    // Ignore is not the same as None. None belongs to a listed move that asks nothing of the
    // caller, such as Resume while Pausing, which still leads to Restarting. Stopped while Running
    // even keeps its state and yet must give None, not Ignore.
    QCOMPARE(JobStates::name(move.action), JobStates::name(A::Ignore));
    // An ignored event must give back the state it was asked with, because callers take over next
    // without looking at the action, as crossingsEndAsTheLastWordSays does.
    QCOMPARE(JobStates::name(move.next), JobStates::name(state));
}

// A run asked to stop, then met by more before its thread has ended: where it ends.
void TestDownloadJobState::crossingsEndAsTheLastWordSays_data()
{
    QTest::addColumn<QList<JobEvent>>("events");
    QTest::addColumn<JobState>("end");

    // Running, Pausing, still Pausing after Stopped, Cancelling, Cancelled: the cancel overrides
    // the pause because the thread has not ended yet.
    QTest::newRow("cancel while a pause is ending")
        << QList<E> {E::Start, E::Pause, E::Stopped, E::Cancel, E::ThreadEnded} << S::Cancelled;
    // The new share leads to Restarting and the refusal to Refused. The hold finds no move there
    // and is ignored, so the thread's end gives AwaitingRetry instead of a restart.
    QTest::newRow("refusal during a restart")
        << QList<E> {E::Start, E::Reshare, E::Refusal, E::Hold, E::ThreadEnded} << S::AwaitingRetry;
    // A file that is complete counts more than the cancel: Cancelling goes to Completing, and the
    // thread's end makes it Completed.
    QTest::newRow("result after a cancel")
        << QList<E> {E::Start, E::Cancel, E::Completed, E::ThreadEnded} << S::Completed;
    // The resume has already taken the job from HeldBack to Waiting, so the release that follows
    // is ignored and doesn't queue it a second time.
    QTest::newRow("resume during a hold, then its release")
        << QList<E> {E::Start, E::Hold, E::ThreadEnded, E::Resume, E::Release} << S::Waiting;
    QTest::newRow("thread end after a pause, then resume")
        << QList<E> {E::Start, E::Pause, E::Stopped, E::ThreadEnded, E::Resume} << S::Waiting;
    // The resume turns Pausing into Restarting without a new run, since the old thread still
    // lives. Only its end gives Requeued, from where Start leads to Running.
    QTest::newRow("resume while pausing starts it again")
        << QList<E> {E::Start, E::Pause, E::Resume, E::Stopped, E::ThreadEnded, E::Start} << S::Running;
    // The longest path: Running, HoldingBack, Refused, AwaitingRetry, then Waiting by the release,
    // Running again, Pausing and at last Paused. The second run must behave like a first one, with
    // nothing left over from the refusal.
    QTest::newRow("refusals met together, retried, then paused") << QList<E> {E::Start, E::Hold, E::Refusal,
        E::ThreadEnded, E::Release, E::Start, E::Pause, E::Stopped, E::ThreadEnded}
                                                                 << S::Paused;
    // Once Cancelling, the job ignores a second cancel, a pause, a resume and a hold. Progress
    // would still be told before the thread's end, but here it comes after it, in Cancelled, and
    // is ignored.
    QTest::newRow("second cancel and late progress change nothing") << QList<E> {E::Start, E::Cancel, E::Cancel,
        E::Pause, E::Resume, E::Hold, E::ThreadEnded, E::Progress} << S::Cancelled;
}

void TestDownloadJobState::crossingsEndAsTheLastWordSays()
{
    QFETCH(QList<JobEvent>, events);
    QFETCH(JobState, end);
    // Every sequence starts from a waiting job, which is why each row begins with Start.
    JobState state = S::Waiting;
    // Only the states are followed here; the actions on the way are checked by movesByTheTable.
    // std::as_const keeps the loop from detaching the shared list.
    for (JobEvent event : std::as_const(events))
        state = JobStates::transition(state, event).next;
    QCOMPARE(JobStates::name(state), JobStates::name(end));
}

void TestDownloadJobState::countsFollowTheStates()
{
    JobStateTally tally;
    // Six jobs enter as Waiting and five are moved on, which leaves one job in each of six states:
    // Waiting, Running, Restarting, Cancelling, HeldBack and Requeued.
    for (int i = 0; i < 6; ++i)
        tally.enter(S::Waiting);
    tally.move(S::Waiting, S::Running);
    // The tally only counts and doesn't ask whether a move is allowed: Waiting to Restarting is in
    // no row of MOVES. Callers have to pass the state a job was really in, or the counts drift.
    tally.move(S::Waiting, S::Restarting);
    tally.move(S::Waiting, S::Cancelling);
    tally.move(S::Waiting, S::HeldBack);
    tally.move(S::Waiting, S::Requeued);
    QCOMPARE(tally.waiting(), 2); // one waiting, one requeued
    QCOMPARE(tally.running(), 3); // a cancelled run has its thread until it ends
    // One less than running(), as the cancelling run still has its thread but is no longer going
    // on.
    QCOMPARE(tally.goingOn(), 2);
    // The held back job counts as paused, although it was the hold that stopped it.
    QCOMPARE(tally.paused(), 1);
    tally.move(S::Cancelling, S::Cancelled);
    QCOMPARE(tally.running(), 2);
    // Two waiting, two running and one paused make 5 of the 6 jobs: a cancelled job is in none of
    // these counts.
    QCOMPARE(tally.waiting() + tally.running() + tally.paused(), 5);
    tally.clear();
    QCOMPARE(tally.waiting() + tally.running() + tally.paused(), 0);
}

// No window is needed, since these tests work on plain values.
QTEST_GUILESS_MAIN(TestDownloadJobState)
#include "test_download_job_state.moc"
