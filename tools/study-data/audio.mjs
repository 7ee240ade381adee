export async function buildAudio() {}
export function checkAudio() { return []; }
