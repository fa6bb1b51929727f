globalThis.__commit = () => {
    throw new Error("nothing can be shown");
};
