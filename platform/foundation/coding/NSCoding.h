#pragma once
// The archiving protocol: a class that can be archived writes its fields in
// encodeWithCoder(), and is made again from a coder either by a constructor taking
// NSCoder& or by a default constructor followed by initWithCoder(NSCoder&) (which may
// return bool: false rejects the archive). Register it with NSKeyedUnarchiver::setClass<T>().

class NSCoder;

class NSCoding {
public:
    virtual ~NSCoding() = default;
    virtual void encodeWithCoder(NSCoder& aCoder) = 0;
};
