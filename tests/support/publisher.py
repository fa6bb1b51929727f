"""The publisher that the test builds trust: releases made with scripts/release, and an HTTPS server for them."""
import base64
import fcntl
import json
import ssl
import subprocess
import tempfile
import threading
from contextlib import contextmanager
from dataclasses import dataclass, replace
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

from support.program import BUILD

RELEASE_SCRIPT = Path(__file__).resolve().parents[2] / "scripts/release"
FOLDER = BUILD / "tests/publisher"
SIGNING_KEY = FOLDER / "signing-key.pem"
HOST = (FOLDER / "host").read_text()
PUBLIC_KEY = base64.b64encode(base64.b64decode(  # the last 32 bytes of the PEM's body
    "".join(line for line in (FOLDER / "public-key.pem").read_text().splitlines() if not line.startswith("-")))[-32:]
).decode()

MANIFEST_PATH = "/macos/latest.json"
ARCHIVE_PATH = "/files/Norvane.app.zip"


@dataclass(frozen=True)
class Release:
    manifest: bytes
    archive: bytes

    @property
    def version(self):
        return json.loads(self.manifest)["version"]

    @classmethod
    def of(cls, bundle):
        with tempfile.TemporaryDirectory() as folder:
            command = [RELEASE_SCRIPT, bundle, SIGNING_KEY, f"https://{HOST}{ARCHIVE_PATH}", folder]
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
            return cls(Path(folder, "latest.json").read_bytes(), Path(folder, "Norvane.app.zip").read_bytes())

    def signed_with(self, key):
        """As a publisher who signed with a key that the installations do not know, which scripts/release refuses."""
        with tempfile.NamedTemporaryFile() as archive:
            archive.write(self.archive)
            archive.flush()
            command = ["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", archive.name]
            signature = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
        members = json.loads(self.manifest) | {"signature_b64": base64.urlsafe_b64encode(signature).decode().rstrip("=")}
        return replace(self, manifest=json.dumps(members).encode())


class Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        offer = self.server.offer
        self.server.requests.append(self.path)
        if offer and self.path == MANIFEST_PATH:
            self.answer(offer.manifest, len(offer.manifest))
        elif offer and self.path == ARCHIVE_PATH:
            self.answer(offer.archive, json.loads(offer.manifest)["length"])  # a shorter archive is a cut download
        else:
            self.send_error(404)

    def answer(self, body, promised_length):
        self.send_response(200)
        self.send_header("Content-Length", promised_length)
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


@contextmanager
def artifact_host():
    """A server that publishes the release in its `offer`, and lists the paths asked for in its `requests`."""
    address, port = HOST.split(":")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(FOLDER / "certificate.pem", FOLDER / "server-key.pem")

    with open(FOLDER / "host") as turn:
        fcntl.flock(turn, fcntl.LOCK_EX)  # a build folder has only the one address
        with ThreadingHTTPServer((address, int(port)), Handler) as server:
            server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
            server.offer = None
            server.requests = []
            threading.Thread(target=server.serve_forever, args=[0.01]).start()
            try:
                yield server
            finally:
                server.shutdown()
