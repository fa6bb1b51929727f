import { DiscreteEventPriority, NoEventPriority } from "react-reconciler/constants";
import { sendAttribute } from "./attributes";
import type { HostInstance, Props } from "./instance";
import * as tree from "./tree";

const hostContext = Object.freeze({});

/** What React's profiler takes for "no event". */
const noEventTimeStamp = -1.1;

const doNothing = () => {};
const hide = (instance: HostInstance) => sendAttribute(instance, "hidden", true);
const unhide = (instance: HostInstance) => sendAttribute(instance, "hidden", false);

/** Every update is urgent, so a render never yields and each turn ends with a finished tree. */
const synchronousPriority = () => DiscreteEventPriority;

/**
 * What React's reconciler drives. It has no members for microtasks, so React's work goes on the prelude's timers; and
 * none for Suspense, Activity, transitions or portals, so the screens must not use those.
 */
export const hostConfig = {
    supportsMutation: true,
    isPrimaryRenderer: true,

    createInstance: tree.createInstance,
    createTextInstance: tree.createTextInstance,
    appendInitialChild: tree.insertChild,
    appendChild: tree.insertChild,
    appendChildToContainer: tree.insertChild,
    insertBefore: tree.insertChild,
    insertInContainerBefore: tree.insertChild,
    removeChild: tree.removeChild,
    removeChildFromContainer: tree.removeChild,
    clearContainer: tree.removeChildren,
    detachDeletedInstance: tree.removeSubtree,
    commitUpdate: (instance: HostInstance, _type: string, oldProps: Props, newProps: Props) =>
        tree.updateInstance(instance, oldProps, newProps),
    commitTextUpdate: (instance: HostInstance, _oldText: string, newText: string) => tree.updateText(instance, newText),
    hideInstance: hide,
    hideTextInstance: hide,
    unhideInstance: unhide,
    unhideTextInstance: unhide,

    finalizeInitialChildren: () => false,
    shouldSetTextContent: () => false,
    getRootHostContext: () => hostContext,
    getChildHostContext: () => hostContext,
    getPublicInstance: (instance: HostInstance) => instance,
    prepareForCommit: () => null,
    resetAfterCommit: doNothing,

    NoEventPriority,
    resolveUpdatePriority: synchronousPriority,
    getCurrentUpdatePriority: synchronousPriority,
    getCurrentEventPriority: synchronousPriority,
    setCurrentUpdatePriority: doNothing,
    trackSchedulerEvent: doNothing,
    resolveEventType: () => null,
    resolveEventTimeStamp: () => noEventTimeStamp,

    scheduleTimeout: setTimeout,
    cancelTimeout: clearTimeout,
    noTimeout: -1,
    now: Date.now,
};
