// Takes the steps that its last argument lists in JSON, each as [how, name, payload], and logs every answer.
const call = (name, payload) => __capability(name, JSON.stringify(payload ?? null));
const start = (name, payload) => __startCapability(name, JSON.stringify(payload ?? null));
const waiting = new Map();

async function takeSteps() {
    for (const [how, name, payload] of JSON.parse(JSON.parse(call("bootArguments")).at(-1))) {
        if (how === "call") console.log("answer", call(name, payload));
        if (how === "await") console.log("answer", await new Promise((done) => waiting.set(start(name, payload), done)));
        if (how === "start") start(name, payload);
        if (how === "console") console[name](payload);
    }
}

globalThis.ovrel = {
    boot: () => void takeSteps(),
    sendEvent() {},
    resolveCapability: (id, answer) => waiting.get(id)?.(answer),
};
