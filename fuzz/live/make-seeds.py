#!/usr/bin/env python3
"""Records the seed corpora of the live fuzz targets from real peers: FLV files made by ffmpeg,
the bytes nginx-rtmp sends a playing client, and the RTP packets ffmpeg sends. Run it again to
renew them: python3 fuzz/live/make-seeds.py (needs ffmpeg and nginx with the RTMP module)."""
import os
import select
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "seeds")


def free_port(kind=socket.SOCK_STREAM):
    s = socket.socket(socket.AF_INET, kind)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def write(target, name, data):
    os.makedirs(os.path.join(SEEDS, target), exist_ok=True)
    with open(os.path.join(SEEDS, target, name), "wb") as f:
        f.write(data)


def make_flv(path, audio, seconds=1):
    rate = "16000" if audio == "libspeex" else "44100"
    args = ["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=%d" % seconds,
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=%s:duration=%d" % (rate, seconds),
            "-c:v", "libx264", "-preset", "ultrafast", "-g", "5", "-pix_fmt", "yuv420p", "-c:a", audio]
    args += ["-ar", "16000", "-ac", "1"] if audio == "libspeex" else ["-ac", "2"]
    subprocess.run(args + ["-f", "flv", path], check=True)
    with open(path, "rb") as f:
        return f.read()


def flv_tags(data):
    pos = 13
    while pos + 11 <= len(data):
        kind = data[pos]
        size = int.from_bytes(data[pos + 1:pos + 4], "big")
        ts = int.from_bytes(data[pos + 4:pos + 7], "big") | data[pos + 7] << 24
        body = data[pos + 11:pos + 11 + size]
        yield kind, ts, body
        pos += 11 + size + 4


def flv_seeds(tmp):
    for audio in ("aac", "libspeex"):
        data = make_flv(os.path.join(tmp, audio + ".flv"), audio)
        write("fuzz_live_flv_tag_parser", audio + ".flv", data[13:])
        # The conversion target's input: per tag a flag byte (bit 0 video, the rest the
        # timestamp step), a 16-bit length and the body.
        out, last = bytearray(), 0
        for kind, ts, body in flv_tags(data):
            if kind == 18:
                write("fuzz_live_amf_decoder", audio + "-onMetaData", body)
            if kind not in (8, 9) or len(body) > 0xFFFF:
                continue
            step = min(max(ts - last, 0), 127)
            last = ts
            out += bytes([(kind == 9) | step << 1]) + struct.pack(">H", len(body)) + body
            if len(out) > 60000:
                break
        write("fuzz_live_flv_to_rtp", audio + ".tags", bytes(out))
        write("fuzz_live_flv_tag_parser", audio + "-first-tags.flv", data[13:4096])


def relay(listener, server_port, recorded, stop):
    client, _ = listener.accept()
    server = socket.create_connection(("127.0.0.1", server_port))
    while not stop.is_set():
        ready, _, _ = select.select([client, server], [], [], 0.05)
        for s in ready:
            chunk = s.recv(65536)
            if not chunk:
                stop.set()
                break
            (server if s is client else client).sendall(chunk)
            if s is server:
                recorded += chunk
    client.close()
    server.close()


def rtmp_seed(tmp):
    flv = os.path.join(tmp, "long.flv")
    make_flv(flv, "aac", 6)
    port = free_port()
    prefix = os.path.join(tmp, "nginx")
    os.makedirs(os.path.join(prefix, "logs"), exist_ok=True)
    with open(os.path.join(prefix, "nginx.conf"), "w") as f:
        f.write("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\ndaemon off;\nmaster_process off;\n"
                "pid %s/nginx.pid;\nerror_log %s/logs/error.log warn;\nevents { worker_connections 64; }\n"
                "rtmp { server { listen 127.0.0.1:%d; chunk_size 4096;\n"
                "  application zazuveru { live on; } } }\n" % (prefix, prefix, port))
    nginx = subprocess.Popen(["nginx", "-p", prefix, "-c", prefix + "/nginx.conf"])
    time.sleep(0.5)
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    recorded, stop = bytearray(), threading.Event()
    t = threading.Thread(target=relay, args=(listener, port, recorded, stop))
    t.start()
    url = "rtmp://127.0.0.1:%d/zazuveru/seed"
    publisher = subprocess.Popen(["ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv",
                                  url % port])
    time.sleep(1)
    try:
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", url % listener.getsockname()[1], "-t", "1", "-c", "copy",
                        "-f", "flv", os.path.join(tmp, "read.flv")], timeout=20)
    finally:
        stop.set()
        t.join()
        publisher.kill()
        publisher.wait()
        nginx.terminate()
        nginx.wait()
    # What the client reads after the handshake (S0, S1 and S2: 3073 bytes).
    write("fuzz_live_rtmp_chunk_reader", "nginx-play-session", bytes(recorded[3073:3073 + 60000]))


def rtp_seeds(tmp):
    flv = os.path.join(tmp, "aac.flv")
    sink = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sink.bind(("127.0.0.1", 0))
    port = sink.getsockname()[1]
    # The publisher's SSRCs as the transport derives them from publisher id 5.
    video = subprocess.Popen(["ffmpeg", "-v", "error", "-re", "-i", flv, "-an", "-c:v", "copy", "-ssrc", str(-2147483643),
                              "-payload_type", "127", "-f", "rtp", "rtp://127.0.0.1:%d" % port],
                             stdout=subprocess.DEVNULL)
    packets, deadline = [], time.time() + 3
    while time.time() < deadline and len(packets) < 200:
        ready, _, _ = select.select([sink], [], [], 0.2)
        if ready:
            packets.append(sink.recv(65536))
    video.wait(timeout=10)
    framed = b"".join(struct.pack(">H", len(p)) + p for p in packets)
    write("fuzz_live_rtp_depacketizer", "ffmpeg-h264-rtp", framed[:60000])
    # The subscription answers and the delay echo of the media server, then the media.
    answer = bytes([0x83, 0xCC, 0, 2]) + struct.pack(">II", 1, 0)
    echo = bytes([0x87, 0xCC, 0, 3]) + struct.pack(">III", 1, 0, 5)
    udp = b"".join(struct.pack(">H", len(p)) + p for p in [answer, echo] + packets)
    write("fuzz_live_udp_transport", "answer-then-ffmpeg-rtp", udp[:60000])


def main():
    with tempfile.TemporaryDirectory() as tmp:
        flv_seeds(tmp)
        rtmp_seed(tmp)
        rtp_seeds(tmp)
    return 0


if __name__ == "__main__":
    sys.exit(main())
