// No element can be made, which React meets in the middle of its render.
globalThis.__commit = ((commit) => (command) => {
    if (JSON.parse(command).op === "create") throw new Error("nothing can be shown");
    commit(command);
})(__commit);
