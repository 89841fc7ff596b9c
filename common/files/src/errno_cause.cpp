#include "files/errno_cause.h"

#include <cerrno>

namespace files {

std::string ErrnoCause(int err) {
  switch (err) {
    case ENOENT: return "文件或文件夹不存在";
    case EACCES:
    case EPERM: return "没有访问权限";
    case ENOSPC:
    case EDQUOT: return "磁盘已满";
    case EROFS: return "磁盘只读";
    case EISDIR: return "同名的文件夹已存在";
    case ENOTDIR: return "路径中有一部分不是文件夹";
    case EIO: return "磁盘读写错误";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case EFBIG: return "文件太大";
    case ENAMETOOLONG: return "路径太长";
    case ELOOP: return "符号链接过多";
    case EBUSY:
    case ETXTBSY: return "文件正被使用";
    case EEXIST: return "文件已存在";
    case ENOMEM: return "内存不足";
    default: return "错误代码 " + std::to_string(err);
  }
}

}  // namespace files
