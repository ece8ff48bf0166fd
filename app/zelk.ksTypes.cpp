/*
 * Components are QObjects parented to their owner, which deletes them with itself.
 */
#include "zelk.ksTypes.h"

TZelkksComponent::TZelkksComponent(QObject* owner) : QObject(owner) {}

TZelkksComponent::~TZelkksComponent() = default;
