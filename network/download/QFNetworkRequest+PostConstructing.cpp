// The multipart parts a request's body builder adds.
#include <filesystem>
#include <regex>

#include "network/download/QFNetworkRequest.h"

void QFMultipartFormData::appendPartWithFileURL(const std::string& fileURL, const std::string& name) {
    appendPartWithFileURL(fileURL, name, std::filesystem::path(fileURL).filename().string(), "");
}

void QFMultipartFormData::appendPartWithFileURL(const std::string& fileURL, const std::string& name, const std::string& fileName,
                                                const std::string& mimeType) {
    parts.push_back({name, fileURL, fileName, mimeType});
}

void QFMultipartFormData::appendPartWithInputStream(std::istream& inputStream, const std::string& name,
                                                    const std::string& fileName, int64_t length, const std::string& mimeType) {
    std::string data(static_cast<size_t>(std::max<int64_t>(length, 0)), '\0');
    inputStream.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<size_t>(std::max<std::streamsize>(inputStream.gcount(), 0)));
    appendPartWithFileData(data, name, fileName, mimeType);
}

void QFMultipartFormData::appendPartWithFileData(const std::string& data, const std::string& name, const std::string& fileName,
                                                 const std::string& mimeType) {
    // A file part always names a file and a type, as a plain field does not.
    parts.push_back(
        {name, "", fileName.empty() ? name : fileName, mimeType.empty() ? "application/octet-stream" : mimeType, data});
}

void QFMultipartFormData::appendPartWithFormData(const std::string& data, const std::string& name) {
    parts.push_back({name, "", "", "", data});
}

void QFMultipartFormData::appendPartWithHeaders(const Json& headers, const std::string& body) {
    std::string disposition = jsonString(headers, "Content-Disposition");
    std::string type = jsonString(headers, "Content-Type");
    auto quoted = [&](const char* key) {
        std::smatch m;
        std::regex pattern(std::string("(?:^|;)\\s*") + key + "=\"([^\"]*)\"");
        return std::regex_search(disposition, m, pattern) ? m[1].str() : std::string();
    };
    parts.push_back({quoted("name"), "", quoted("filename"), type, body});
}

void QFNetworkRequest::appendPartWithFileURL(const std::string& fileURL, const std::string& name) {
    constructingBodyBlock = [=](QFMultipartFormData& body) { body.appendPartWithFileURL(fileURL, name); };
}
void QFNetworkRequest::appendPartWithFileURL(const std::string& fileURL, const std::string& name, const std::string& fileName,
                                             const std::string& mimeType) {
    constructingBodyBlock = [=](QFMultipartFormData& body) { body.appendPartWithFileURL(fileURL, name, fileName, mimeType); };
}
void QFNetworkRequest::appendPartWithInputStream(std::shared_ptr<std::istream> inputStream, const std::string& name,
                                                 const std::string& fileName, int64_t length, const std::string& mimeType) {
    constructingBodyBlock = [=](QFMultipartFormData& body) {
        if (inputStream) body.appendPartWithInputStream(*inputStream, name, fileName, length, mimeType);
    };
}
void QFNetworkRequest::appendPartWithFileData(const std::string& data, const std::string& name, const std::string& fileName,
                                              const std::string& mimeType) {
    constructingBodyBlock = [=](QFMultipartFormData& body) { body.appendPartWithFileData(data, name, fileName, mimeType); };
}
void QFNetworkRequest::appendPartWithFormData(const std::string& data, const std::string& name) {
    constructingBodyBlock = [=](QFMultipartFormData& body) { body.appendPartWithFormData(data, name); };
}
void QFNetworkRequest::appendPartWithHeaders(const Json& headers, const std::string& body) {
    constructingBodyBlock = [=](QFMultipartFormData& form) { form.appendPartWithHeaders(headers, body); };
}
