// A small static server for the page, on 127.0.0.1 only: `node Serve.mjs DIR [PORT]` serves DIR
// and prints the address; tests import startServer and add folders of their own.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
};

// `folders` maps address prefixes ('/', '/run/') to folders; the longest prefix wins. Resolves
// to the server and its address once it listens.
export function startServer(folders, port = 0) {
  const prefixes = Object.keys(folders).sort((a, b) => b.length - a.length);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const prefix = prefixes.find((p) => path.startsWith(p));
    const root = prefix === undefined ? null : resolve(folders[prefix]);
    let file = root === null ? null : normalize(join(root, path.slice(prefix.length)));
    if (file !== null && !(file === root || file.startsWith(root + sep))) {
      file = null;  // nothing outside the folders
    }
    if (file !== null && path.endsWith('/')) {
      file = join(file, 'index.html');
    }
    let size = -1;
    try {
      const info = file === null ? null : statSync(file);
      size = info && info.isFile() ? info.size : -1;
    } catch {
      size = -1;
    }
    if (size < 0) {
      response.writeHead(404, {'content-type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    response.writeHead(200, {
      'content-type': kTypes[extname(file)] || 'application/octet-stream',
      'content-length': size,
      'cache-control': 'no-store',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      done({server, address: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || '.';
  const {address} = await startServer({'/': folder}, Number(process.argv[3] || 8080));
  console.log(`Ringroad is at ${address} (Ctrl+C stops the server)`);
}
