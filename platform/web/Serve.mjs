// A small static server for the page, on 127.0.0.1 only: `node Serve.mjs DIR [PORT]` serves DIR
// and prints the address; tests import startServer and add folders of their own.
//
// It serves as a real server for the page should: compressed (brotli, else gzip) where the
// browser takes it; the game's script, wasm and data asked for by their content's hash
// (`?v=HASH`, as the page's loader asks) may be kept a year, since a new build has new
// addresses; everything else (the page, its service worker, the manifest, the icons) is
// revalidated on every use by its ETag.
import {createHash} from 'node:crypto';
import {readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const kAlreadyCompressed = new Set(['.png']);
const kForever = 'public, max-age=31536000, immutable';
const kRevalidate = 'no-cache';
const kVersionLength = 16;  // hex digits of the hash in a versioned address, as the build stamps

// Each file's bytes, hash and compressed forms, made once for each version of the file.
const kept = new Map();

function fileEntry(file, info) {
  const stamp = `${info.size}:${info.mtimeMs}`;
  const entry = kept.get(file);
  if (entry && entry.stamp === stamp) {
    return entry;
  }
  const bytes = readFileSync(file);
  const hash = createHash('sha256').update(bytes).digest('hex');
  const fresh = {stamp, bytes, hash, forms: new Map()};
  kept.set(file, fresh);
  return fresh;
}

function compressed(entry, encoding) {
  if (!entry.forms.has(encoding)) {
    entry.forms.set(encoding, encoding === 'br' ?
        brotliCompressSync(entry.bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 9}}) :
        gzipSync(entry.bytes, {level: 9}));
  }
  return entry.forms.get(encoding);
}

function chooseEncoding(request, file) {
  if (kAlreadyCompressed.has(extname(file))) {
    return null;
  }
  const accepted = String(request.headers['accept-encoding'] || '');
  return /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
}

// `folders` maps address prefixes ('/', '/run/') to folders; the longest prefix wins. Resolves
// to the server and its address once it listens.
export function startServer(folders, port = 0) {
  const prefixes = Object.keys(folders).sort((a, b) => b.length - a.length);
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://host');
    let path;
    try {
      path = decodeURIComponent(url.pathname);
    } catch {
      response.writeHead(400, {'content-type': 'text/plain'});
      response.end('bad address\n');
      return;
    }
    const prefix = prefixes.find((p) => path.startsWith(p));
    const root = prefix === undefined ? null : resolve(folders[prefix]);
    let file = root === null ? null : normalize(join(root, path.slice(prefix.length)));
    if (file !== null && !(file === root || file.startsWith(root + sep))) {
      file = null;  // nothing outside the folders
    }
    if (file !== null && path.endsWith('/')) {
      file = join(file, 'index.html');
    }
    let info = null;
    try {
      info = file === null ? null : statSync(file);
    } catch {
      info = null;
    }
    if (!info || !info.isFile()) {
      response.writeHead(404, {'content-type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    const entry = fileEntry(file, info);
    const version = url.searchParams.get('v');
    const encoding = chooseEncoding(request, file);
    const tag = `"${entry.hash.slice(0, 32)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'content-type': kTypes[extname(file)] || 'application/octet-stream',
      // A versioned address is kept only when it names these very bytes.
      'cache-control': version !== null && version.length >= kVersionLength &&
          entry.hash.startsWith(version) ? kForever : kRevalidate,
      'etag': tag,
      'vary': 'accept-encoding',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const body = encoding ? compressed(entry, encoding) : entry.bytes;
    if (encoding) {
      headers['content-encoding'] = encoding;
    }
    headers['content-length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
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
