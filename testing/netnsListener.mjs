// Runs inside a network namespace (started through `ip netns exec`): makes a
// listening TCP socket there on the given address and hands it to the parent
// process over the IPC channel, then ends. The socket stays in the namespace,
// so the parent's server answers at that address and nowhere else.
import { createServer } from 'node:net';

const host = process.argv[2];
const server = createServer();
server.once('error', (error) => {
  process.send?.({ error: String(error) });
  process.exit(1);
});
server.listen(0, host, () => {
  process.send?.({ listening: true }, server, () => {
    server.close();
    process.disconnect?.();
  });
});
