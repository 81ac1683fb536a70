/*
 * Writes members into a cabinet and reads them back with libgcab, working entirely in memory.
 * WriteCabinet puts every member into a single MSZIP folder with a fixed date and the archive
 * attribute, adding the executable attribute where asked. ReadCabinet loads a cabinet and checks
 * its declared unpacked size against a limit. It then extracts the non-empty members and returns
 * each member's name, bytes and executable flag, in folder and file order. Failures come back as
 * Malformed with libgcab's message, and an oversized cabinet comes back as TooLarge.
 */
#include "standins/appmgr/cabinet.h"

#include <libgcab.h>

namespace standins {
namespace {

using platform::Status;
using platform::StatusCode;

// 2001-01-01 00:00:00 UTC, the date every member is written with.
constexpr int kMemberYear = 2001;

// A null error is accepted and reported as "unknown error".
Status GcabFailure(const std::string& what, GError* error) {
  return Status::Failure(StatusCode::Malformed, what + ": " + (error ? error->message : "unknown error"));
}

gboolean HasContent(GCabFile* file, gpointer) { return gcab_file_get_size(file) > 0; }

}  // namespace

platform::Result<std::string> WriteCabinet(const std::vector<CabinetMember>& members) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GCabCabinet) cabinet = gcab_cabinet_new();
  g_autoptr(GCabFolder) folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
  g_autoptr(GDateTime) date = g_date_time_new_utc(kMemberYear, 1, 1, 0, 0, 0);
  for (const CabinetMember& member : members) {
    g_autoptr(GBytes) bytes = g_bytes_new(member.bytes.data(), member.bytes.size());
    g_autoptr(GCabFile) file = gcab_file_new_with_bytes(member.name.c_str(), bytes);
    // The fixed date keeps the current time out of the written cabinet.
    gcab_file_set_date_time(file, date);
    gcab_file_set_attributes(file, GCAB_FILE_ATTRIBUTE_ARCH | (member.executable ? GCAB_FILE_ATTRIBUTE_EXEC : 0));
    if (!gcab_folder_add_file(folder, file, FALSE, nullptr, &error)) return GcabFailure("cannot add " + member.name, error);
  }
  if (!gcab_cabinet_add_folder(cabinet, folder, &error)) return GcabFailure("cannot make the cabinet", error);
  g_autoptr(GOutputStream) stream = g_memory_output_stream_new_resizable();
  // The stream is closed before its bytes are taken. The stolen bytes are then copied into the
  // returned string, and the g_autoptr locals free the library objects on every return.
  if (!gcab_cabinet_write_simple(cabinet, stream, nullptr, nullptr, nullptr, &error) ||
      !g_output_stream_close(stream, nullptr, &error))
    return GcabFailure("cannot write the cabinet", error);
  g_autoptr(GBytes) written = g_memory_output_stream_steal_as_bytes(G_MEMORY_OUTPUT_STREAM(stream));
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(written, &size));
  return std::string(data, size);
}

platform::Result<std::vector<CabinetMember>> ReadCabinet(std::string_view bytes, std::uint64_t maxUnpackedBytes) {
  g_autoptr(GError) error = nullptr;
  // The stream reads `bytes` in place, without a copy, so the view must stay valid while the
  // cabinet is loaded.
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
  g_autoptr(GCabCabinet) cabinet = gcab_cabinet_new();
  if (!gcab_cabinet_load(cabinet, stream, nullptr, &error)) return GcabFailure("not a cabinet", error);

  // The sizes the cabinet declares are checked before anything is unpacked.
  GPtrArray* folders = gcab_cabinet_get_folders(cabinet);
  std::uint64_t unpacked = 0;
  for (guint i = 0; i < folders->len; ++i) {
    g_autoptr(GSList) files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
    for (GSList* f = files; f != nullptr; f = f->next) unpacked += gcab_file_get_size(GCAB_FILE(f->data));
  }
  // A total equal to the limit still passes, and the total covers the files of every folder.
  if (unpacked > maxUnpackedBytes)
    return Status::Failure(StatusCode::TooLarge, "the cabinet unpacks to " + std::to_string(unpacked) +
                                                     " bytes, more than " + std::to_string(maxUnpackedBytes));
  // Without a folder to extract to, libgcab unpacks every member into memory. Empty members are
  // left out: unpacking one leaves a decompressor of the library's unfreed, and there is nothing in
  // them to unpack.
  if (!gcab_cabinet_extract(cabinet, nullptr, HasContent, nullptr, nullptr, nullptr, &error))
    return GcabFailure("cannot unpack the cabinet", error);

  std::vector<CabinetMember> members;
  for (guint i = 0; i < folders->len; ++i) {
    g_autoptr(GSList) files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
    for (GSList* f = files; f != nullptr; f = f->next) {
      GCabFile* file = GCAB_FILE(f->data);
      CabinetMember member;
      member.name = gcab_file_get_name(file);
      // A file without bytes leaves the member's bytes empty, but the member is still listed.
      if (GBytes* content = gcab_file_get_bytes(file)) {
        gsize size = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(content, &size));
        member.bytes.assign(data, size);
      }
      member.executable = (gcab_file_get_attributes(file) & GCAB_FILE_ATTRIBUTE_EXEC) != 0;
      members.push_back(std::move(member));
    }
  }
  return members;
}

}  // namespace standins
