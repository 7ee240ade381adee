// Signs one account in N times (N sessions), 16 requests at a time.
const [base, email, password, count] = process.argv.slice(2);
let next = 0, failed = 0;
async function worker() {
  while (next < Number(count)) {
    const i = next++;
    const res = await fetch(`${base}/api/auth/login`, {
      method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ email, password, deviceId: `mdev_bench_${i}`, platform: 'linux', appVersion: '1.1.1', deviceName: 'Linux PC (Zelvo Desktop)' }),
    });
    if (res.status !== 200) failed++;
    await res.arrayBuffer();
  }
}
await Promise.all(Array.from({ length: 16 }, worker));
if (failed) { console.error(`${failed} sign-ins failed`); process.exit(1); }
