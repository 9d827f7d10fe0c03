// What the print system says of one of its queues.
#pragma once

#include <QPageLayout>
#include <QString>

// Whether the queue takes new jobs now. A stopped queue does: it holds them until it is started.
// When the print system cannot be asked, this says yes, as the job may well be taken.
bool QueueTakesJobs(const QString& queue);

// The orientation that the queue gives a job by default: portrait, unless the queue's or the
// user's defaults for it say landscape.
QPageLayout::Orientation QueueOrientation(const QString& queue);
